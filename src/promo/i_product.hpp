#pragma once

#include <optional>
#include <string>

/// A product slot of the cross-promotion page. Each property reads back what was last set; a
/// value of none is a cell the product list does not have.
class IProduct {
public:
    using Text = std::optional<std::string>;
    virtual ~IProduct() = default;

    virtual const Text& ImageSource() const = 0;  ///< the picture's address
    virtual void ImageSource(Text value) = 0;
    virtual const Text& ProductName() const = 0;
    virtual void ProductName(Text value) = 0;
    virtual const Text& ProductLink() const = 0;  ///< what the buy button opens
    virtual void ProductLink(Text value) = 0;
    virtual const Text& ProductPrice() const = 0;
    virtual void ProductPrice(Text value) = 0;
    virtual const Text& ProductDescription() const = 0;
    virtual void ProductDescription(Text value) = 0;
};
